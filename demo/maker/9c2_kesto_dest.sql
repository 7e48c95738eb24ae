-- Destination countries of the delivery notices.
insert into tbl_kesto_dest (c_code, c_name, c_name_e) values ('CN', '中國', 'China');
insert into tbl_kesto_dest (c_code, c_name, c_name_e) values ('US', '美國', 'United States');
insert into tbl_kesto_dest (c_code, c_name, c_name_e) values ('DE', '德國', 'Germany');
insert into tbl_kesto_dest (c_code, c_name, c_name_e) values ('JP', '日本', 'Japan');
